<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>BlobEditer</name>
    <message>
        <source>Binary data</source>
        <translation>二进制数据</translation>
    </message>
</context>
<context>
    <name>DataChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>DynamicChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Input Voltage</source>
        <translation>输入电压</translation>
    </message>
    <message>
        <source>Input Abnormal Voltage</source>
        <translation>输入异常电压</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>输出电压</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>负载率</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>输入频率</translation>
    </message>
    <message>
        <source>Battery Voltage</source>
        <translation>电池电压</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Battery Capacity</source>
        <translation>电池容量</translation>
    </message>
    <message>
        <source>SurplusTime</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Beeper Alarm</source>
        <translation>蜂鸣器告警</translation>
    </message>
    <message>
        <source>Beeper Close</source>
        <translation>蜂鸣器关闭</translation>
    </message>
    <message>
        <source>Beeper Turn On</source>
        <translation>蜂鸣器开启</translation>
    </message>
    <message>
        <source>Shutdown Active</source>
        <translation>关机进行中</translation>
    </message>
    <message>
        <source>Test in Progress</source>
        <translation>测试进行中</translation>
    </message>
    <message>
        <source>UPS Type</source>
        <translation>UPS类型</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线式</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>后备式</translation>
    </message>
    <message>
        <source>UPS Status</source>
        <translation>UPS状态</translation>
    </message>
    <message>
        <source>UPS Normal</source>
        <translation>UPS正常</translation>
    </message>
    <message>
        <source>UPS Fault</source>
        <translation>UPS故障</translation>
    </message>
    <message>
        <source>UPS Operating Mode</source>
        <translation>UPS工作模式</translation>
    </message>
    <message>
        <source>Inverter Mode</source>
        <translation>逆变模式</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>旁路模式</translation>
    </message>
    <message>
        <source>Buck Active</source>
        <translation>降压工作</translation>
    </message>
    <message>
        <source>Battery Low</source>
        <translation>电池电压低</translation>
    </message>
    <message>
        <source>Utility Status</source>
        <translation>市电状态</translation>
    </message>
    <message>
        <source>Utility Normal</source>
        <translation>市电正常</translation>
    </message>
    <message>
        <source>Utility Fault</source>
        <translation>市电异常</translation>
    </message>
    <message>
        <source>Rating Voltage</source>
        <translation>额定电压</translation>
    </message>
    <message>
        <source>Rating Current</source>
        <translation>额定电流</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>UPS Model</source>
        <translation>UPS型号</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>R Phase Input Voltage</source>
        <translation>R相输入电压</translation>
    </message>
    <message>
        <source>S Phase Input Voltage</source>
        <translation>S相输入电压</translation>
    </message>
    <message>
        <source>T Phase Input Voltage</source>
        <translation>T相输入电压</translation>
    </message>
    <message>
        <source>R Phase Bypass Voltage</source>
        <translation>R相旁路电压</translation>
    </message>
    <message>
        <source>S Phase Bypass Voltage</source>
        <translation>S相旁路电压</translation>
    </message>
    <message>
        <source>T Phase Bypass Voltage</source>
        <translation>T相旁路电压</translation>
    </message>
    <message>
        <source>R Phase Output Voltage</source>
        <translation>R相输出电压</translation>
    </message>
    <message>
        <source>S Phase Output Voltage</source>
        <translation>S相输出电压</translation>
    </message>
    <message>
        <source>T Phase Output Voltage</source>
        <translation>T相输出电压</translation>
    </message>
    <message>
        <source>Loading Of R</source>
        <translation>R相负载</translation>
    </message>
    <message>
        <source>Loading Of S</source>
        <translation>S相负载</translation>
    </message>
    <message>
        <source>Loading Of T</source>
        <translation>T相负载</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Charge Current</source>
        <translation>充电电流</translation>
    </message>
    <message>
        <source>C</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>旁路频率</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>输出频率</translation>
    </message>
    <message>
        <source>Run Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Rectifier Status</source>
        <translation>整流器状态</translation>
    </message>
    <message>
        <source>Battery Charging Status</source>
        <translation>电池充电状态</translation>
    </message>
    <message>
        <source>Float Charge</source>
        <translation>浮充</translation>
    </message>
    <message>
        <source>Boost Charge</source>
        <translation>均充</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>系统状态</translation>
    </message>
    <message>
        <source>AC Normal</source>
        <translation>交流正常</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>电池供电</translation>
    </message>
    <message>
        <source>Three in Three out</source>
        <translation>三进三出</translation>
    </message>
    <message>
        <source>Three in One out</source>
        <translation>三进单出</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>电池电压低</translation>
    </message>
    <message>
        <source>Low Battery Shutdown</source>
        <translation>电池电压低关机</translation>
    </message>
    <message>
        <source>Rectifier Rotation Error</source>
        <translation>整流器相序错误</translation>
    </message>
    <message>
        <source>Inverter Status</source>
        <translation>逆变器状态</translation>
    </message>
    <message>
        <source>Static Switch Status</source>
        <translation>静态开关状态</translation>
    </message>
    <message>
        <source>Bypass AC Status</source>
        <translation>旁路交流状态</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Bypass Breaker Status</source>
        <translation>旁路开关状态</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>On</source>
        <translation>闭合</translation>
    </message>
    <message>
        <source>Bypass Frequency Fail</source>
        <translation>旁路频率异常</translation>
    </message>
    <message>
        <source>Short Circuit Shutdown</source>
        <translation>短路关机</translation>
    </message>
    <message>
        <source>Over Temperature Shutdown</source>
        <translation>过温关机</translation>
    </message>
    <message>
        <source>Fail Shutdown</source>
        <translation>故障关机</translation>
    </message>
    <message>
        <source>Over Load Shutdown</source>
        <translation>过载关机</translation>
    </message>
    <message>
        <source>Bypass Breaker on Shutdown</source>
        <translation>旁路开关闭合关机</translation>
    </message>
    <message>
        <source>High DC Shutdown</source>
        <translation>直流过压关机</translation>
    </message>
    <message>
        <source>EPO</source>
        <translation>紧急关机</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Rect. Voltage</source>
        <translation>整流电压</translation>
    </message>
    <message>
        <source>Rect. Frequency</source>
        <translation>整流频率</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>旁路电压</translation>
    </message>
    <message>
        <source>Power Rating</source>
        <translation>额定功率</translation>
    </message>
    <message>
        <source>Buzzer alarm close</source>
        <translation>蜂鸣器告警关闭</translation>
    </message>
    <message>
        <source>Buzzer alarm turn on</source>
        <translation>蜂鸣器告警开启</translation>
    </message>
    <message>
        <source>Shutdown mode inactive</source>
        <translation>关机模式解除</translation>
    </message>
    <message>
        <source>Shutdown mode active</source>
        <translation>关机模式启动</translation>
    </message>
    <message>
        <source>Test in progress disappeared</source>
        <translation>测试结束</translation>
    </message>
    <message>
        <source>Test in progress happen</source>
        <translation>测试开始</translation>
    </message>
    <message>
        <source>Online UPS</source>
        <translation>在线式UPS</translation>
    </message>
    <message>
        <source>Backup UPS</source>
        <translation>后备式UPS</translation>
    </message>
    <message>
        <source>UPS normal</source>
        <translation>UPS正常</translation>
    </message>
    <message>
        <source>UPS fault</source>
        <translation>UPS故障</translation>
    </message>
    <message>
        <source>UPS inverter mode</source>
        <translation>UPS逆变模式</translation>
    </message>
    <message>
        <source>UPS bypass mode</source>
        <translation>UPS旁路模式</translation>
    </message>
    <message>
        <source>Battery voltage normal</source>
        <translation>电池电压正常</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>电池电压低</translation>
    </message>
    <message>
        <source>Utility supply normal</source>
        <translation>市电恢复正常</translation>
    </message>
    <message>
        <source>Utility supply fault</source>
        <translation>市电异常</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Rectifier run stop</source>
        <translation>整流器停止</translation>
    </message>
    <message>
        <source>Rectifier operating</source>
        <translation>整流器运行</translation>
    </message>
    <message>
        <source>Battery float charge</source>
        <translation>电池浮充</translation>
    </message>
    <message>
        <source>Battery boost charge</source>
        <translation>电池均充</translation>
    </message>
    <message>
        <source>Systen AC normal</source>
        <translation>系统交流正常</translation>
    </message>
    <message>
        <source>System backup up</source>
        <translation>系统电池供电</translation>
    </message>
    <message>
        <source>Three in three out</source>
        <translation>三进三出</translation>
    </message>
    <message>
        <source>Three in one out</source>
        <translation>三进单出</translation>
    </message>
    <message>
        <source>Battery normal</source>
        <translation>电池正常</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>电池电压低</translation>
    </message>
    <message>
        <source>Low battery shutdown disappeared</source>
        <translation>电池电压低关机解除</translation>
    </message>
    <message>
        <source>Low battery shutdown happen</source>
        <translation>电池电压低关机</translation>
    </message>
    <message>
        <source>Rectifier rotation error disappeared</source>
        <translation>整流器相序错误解除</translation>
    </message>
    <message>
        <source>Rectifier rotation error happen</source>
        <translation>整流器相序错误</translation>
    </message>
    <message>
        <source>Inverter run stop</source>
        <translation>逆变器停止</translation>
    </message>
    <message>
        <source>Inverter operating</source>
        <translation>逆变器运行</translation>
    </message>
    <message>
        <source>Static switch in bypass mode</source>
        <translation>静态开关处于旁路模式</translation>
    </message>
    <message>
        <source>Static switch in inverter mode</source>
        <translation>静态开关处于逆变模式</translation>
    </message>
    <message>
        <source>Bypass AC abnormal</source>
        <translation>旁路交流异常</translation>
    </message>
    <message>
        <source>Bypass AC normal</source>
        <translation>旁路交流正常</translation>
    </message>
    <message>
        <source>Bypass breaker open</source>
        <translation>旁路开关断开</translation>
    </message>
    <message>
        <source>Bypass breaker on</source>
        <translation>旁路开关闭合</translation>
    </message>
    <message>
        <source>Bypass frequency normal</source>
        <translation>旁路频率正常</translation>
    </message>
    <message>
        <source>Bypass frequency abnormal</source>
        <translation>旁路频率异常</translation>
    </message>
    <message>
        <source>Short circuit shutdown disappeared</source>
        <translation>短路关机解除</translation>
    </message>
    <message>
        <source>Short circuit shutdown happen</source>
        <translation>短路关机</translation>
    </message>
    <message>
        <source>Over temperature shutdown disappeared</source>
        <translation>过温关机解除</translation>
    </message>
    <message>
        <source>Over temperature shutdown happen</source>
        <translation>过温关机</translation>
    </message>
    <message>
        <source>Fail shutdown disappeared</source>
        <translation>故障关机解除</translation>
    </message>
    <message>
        <source>Fail shutdown happen</source>
        <translation>故障关机</translation>
    </message>
    <message>
        <source>Over load shutdown disappeared</source>
        <translation>过载关机解除</translation>
    </message>
    <message>
        <source>Over load shutdown happen</source>
        <translation>过载关机</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown disappeared</source>
        <translation>旁路开关闭合关机解除</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown happen</source>
        <translation>旁路开关闭合关机</translation>
    </message>
    <message>
        <source>High DC disappeared</source>
        <translation>直流过压解除</translation>
    </message>
    <message>
        <source>High DC happen</source>
        <translation>直流过压</translation>
    </message>
    <message>
        <source>EPO disappeared</source>
        <translation>紧急关机解除</translation>
    </message>
    <message>
        <source>EPO happen</source>
        <translation>紧急关机</translation>
    </message>
    <message>
        <source>Utility normal</source>
        <translation>市电正常</translation>
    </message>
    <message>
        <source>Utility fail</source>
        <translation>市电故障</translation>
    </message>
    <message>
        <source>Shutdown inactive</source>
        <translation>关机解除</translation>
    </message>
    <message>
        <source>Shutdown active</source>
        <translation>关机启动</translation>
    </message>
    <message>
        <source>Battery test command</source>
        <translation>电池测试命令</translation>
    </message>
    <message>
        <source>Buzzer close command</source>
        <translation>关闭蜂鸣器命令</translation>
    </message>
    <message>
        <source>Cancel test command</source>
        <translation>取消测试命令</translation>
    </message>
    <message>
        <source>Cancel shutdown command</source>
        <translation>取消关机命令</translation>
    </message>
    <message>
        <source>UPS shutdown command</source>
        <translation>UPS关机命令</translation>
    </message>
    <message>
        <source>UPS standby command</source>
        <translation>UPS待机命令</translation>
    </message>
    <message>
        <source>Schedule start UPS command</source>
        <translation>定时开启UPS命令</translation>
    </message>
    <message>
        <source>Schedule shutdown UPS command</source>
        <translation>定时关闭UPS命令</translation>
    </message>
    <message>
        <source>Schedule test command</source>
        <translation>定时测试命令</translation>
    </message>
    <message>
        <source>UPS connected</source>
        <translation>UPS已连接</translation>
    </message>
    <message>
        <source>UPS unconnected</source>
        <translation>UPS未连接</translation>
    </message>
    <message>
        <source>This is test SMS!</source>
        <translation>这是一条测试短信！</translation>
    </message>
    <message>
        <source>This is test Email</source>
        <translation>这是一封测试邮件</translation>
    </message>
    <message>
        <source>Shutdown OS</source>
        <translation>关闭操作系统</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>打开失败</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>邮件发送成功</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>邮件发送失败</translation>
    </message>
    <message>
        <source>Schedule countdown start</source>
        <translation>定时倒计时开始</translation>
    </message>
    <message>
        <source>Schedule countdown cancel</source>
        <translation>定时倒计时取消</translation>
    </message>
    <message>
        <source>Auto startingup set success</source>
        <translation>自动开机设置成功</translation>
    </message>
    <message>
        <source>Auto startingup set failed</source>
        <translation>自动开机设置失败</translation>
    </message>
    <message>
        <source>Auto startingup power set success</source>
        <translation>自动开机功率设置成功</translation>
    </message>
    <message>
        <source>Auto startingup power set failed</source>
        <translation>自动开机功率设置失败</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set success</source>
        <translation>自动开机延时设置成功</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set failed</source>
        <translation>自动开机延时设置失败</translation>
    </message>
    <message>
        <source>Auto shutdown set success</source>
        <translation>自动关机设置成功</translation>
    </message>
    <message>
        <source>Auto shutdown set failed</source>
        <translation>自动关机设置失败</translation>
    </message>
    <message>
        <source>Auto shutdown power set success</source>
        <translation>自动关机功率设置成功</translation>
    </message>
    <message>
        <source>Auto shutdown power set failed</source>
        <translation>自动关机功率设置失败</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set success</source>
        <translation>自动关机延时设置成功</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set failed</source>
        <translation>自动关机延时设置失败</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>主窗口</translation>
    </message>
    <message>
        <source>Number of Battery</source>
        <translation>电池节数</translation>
    </message>
    <message>
        <source>Group of Battery</source>
        <translation>电池组数</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>日志文件</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>关闭文件</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;No Communication&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;通信中断&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=yellow&gt;Connecting&lt;/font&gt;</source>
        <translation>&lt;font color=yellow&gt;正在连接&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>连接成功</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;通信失败&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Open Failed&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;打开失败&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Battery Discharge Time</source>
        <translation>电池放电时间</translation>
    </message>
    <message>
        <source>Shutdown System Countdown</source>
        <translation>系统关机倒计时</translation>
    </message>
    <message>
        <source>Battery Remaining Time</source>
        <translation>电池剩余时间</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Run Time:</source>
        <translation>运行时间：</translation>
    </message>
    <message>
        <source>Run time:</source>
        <translation>运行时间：</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>短信：</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>串口已关闭</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Serial port open failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;串口打开失败&lt;/font&gt;</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>无SIM卡</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>SIM卡未注册</translation>
    </message>
    <message>
        <source>Modem connection failure</source>
        <translation>调制解调器连接失败</translation>
    </message>
    <message>
        <source>Modem connection successful</source>
        <translation>调制解调器连接成功</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>About(&amp;A)</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Resume(&amp;R)</source>
        <translation>还原(&amp;R)</translation>
    </message>
    <message>
        <source>Exit(&amp;Q)</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Do you want to exit </source>
        <translation>是否要退出 </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Data View</source>
        <translation>数据视图</translation>
    </message>
    <message>
        <source>Curve View</source>
        <translation>曲线视图</translation>
    </message>
    <message>
        <source>Rate View</source>
        <translation>额定值视图</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>State View</source>
        <translation>状态视图</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The application is running!</source>
        <translation>程序已在运行！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>天</translation>
    </message>
</context>
<context>
    <name>RDSingleForm</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>无通讯</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Successful Communication</source>
        <translation>通讯成功</translation>
    </message>
    <message>
        <source>Communication Failure</source>
        <translation>通讯失败</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>正在断开</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation>天,</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>通讯状态</translation>
    </message>
</context>
<context>
    <name>RDThreeForm</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Input Voltage</source>
        <translation>输入电压</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>输入频率</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>输出电压</translation>
    </message>
    <message>
        <source>Load Percentage</source>
        <translation>负载百分比</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>输出频率</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>旁路电压</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>旁路频率</translation>
    </message>
</context>
<context>
    <name>RTSingleGraphForm</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>RTStateForm</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>无通讯</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>连接成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>正在断开</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>告警</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>通讯状态</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>电池状态</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>旁路模式</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>电池模式</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>市电模式</translation>
    </message>
    <message>
        <source>Battery Normal</source>
        <translation>电池正常</translation>
    </message>
</context>
<context>
    <name>RTThreeGraphForm</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Input Information</source>
        <translation>输入信息</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Output Information</source>
        <translation>输出信息</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>旁路</translation>
    </message>
    <message>
        <source>Bypass Information</source>
        <translation>旁路信息</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>负载</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>负载率</translation>
    </message>
</context>
<context>
    <name>RateForm</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>额定信息</translation>
    </message>
    <message>
        <source>Output Source</source>
        <translation>输出来源</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>电池模式</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>市电模式</translation>
    </message>
</context>
<context>
    <name>SMSDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>SMS Communication</source>
        <translation>短信通信</translation>
    </message>
    <message>
        <source>Communication Status</source>
        <translation>通信状态</translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation>模块型号</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>运营商</translation>
    </message>
    <message>
        <source>Module Manufacturers</source>
        <translation>模块厂商</translation>
    </message>
    <message>
        <source>The Signal Quality</source>
        <translation>信号质量</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Short Message Center Address</source>
        <translation>短信中心号码</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>串口已关闭</translation>
    </message>
    <message>
        <source>Serial port open failure</source>
        <translation>串口打开失败</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>无SIM卡</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>SIM卡未注册</translation>
    </message>
    <message>
        <source>Communication OK</source>
        <translation>通信正常</translation>
    </message>
</context>
<context>
    <name>ShutdownCountdown</name>
    <message>
        <source>Utility supply fault</source>
        <translation>市电异常</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>电池电压低</translation>
    </message>
    <message>
        <source>Schedule shutdown</source>
        <translation>定时关机</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low</source>
        <translation>市电异常
电池电压低</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault</source>
        <translation>电池电压低
市电异常</translation>
    </message>
    <message>
        <source>Battery voltage low
Schedule shutdown</source>
        <translation>电池电压低
定时关机</translation>
    </message>
    <message>
        <source>Schedule shutdown
Battery voltage low</source>
        <translation>定时关机
电池电压低</translation>
    </message>
    <message>
        <source>Utility supply fault
Schedule shutdown</source>
        <translation>市电异常
定时关机</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply fault</source>
        <translation>定时关机
市电异常</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault
Schedule shutdown</source>
        <translation>电池电压低
市电异常
定时关机</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low
Schedule shutdown</source>
        <translation>市电异常
电池电压低
定时关机</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply
Schedule shutdown</source>
        <translation>电池电压低
市电异常
定时关机</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply
Battery voltage low</source>
        <translation>定时关机
市电异常
电池电压低</translation>
    </message>
    <message>
        <source>Alarm Dialog</source>
        <translation>告警窗口</translation>
    </message>
</context>
<context>
    <name>SmartHomeMsg</name>
    <message>
        <source>Shutdown countdown:</source>
        <translation>关机倒计时：</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation>天</translation>
    </message>
    <message>
        <source>%1:%2:%3</source>
        <translation>%1:%2:%3</translation>
    </message>
</context>
<context>
    <name>Smtp</name>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>InputVolt</source>
        <translation>输入电压</translation>
    </message>
    <message>
        <source>InputUnnormalVolt</source>
        <translation>输入异常电压</translation>
    </message>
    <message>
        <source>OutputVolt</source>
        <translation>输出电压</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>负载</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>输入频率</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>电池电压</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>电池容量</translation>
    </message>
    <message>
        <source>BatRemainingtime</source>
        <translation>电池剩余时间</translation>
    </message>
    <message>
        <source>InputVoltR</source>
        <translation>输入电压 R</translation>
    </message>
    <message>
        <source>InputVoltS</source>
        <translation>输入电压 S</translation>
    </message>
    <message>
        <source>InputVoltT</source>
        <translation>输入电压 T</translation>
    </message>
    <message>
        <source>BypassVoltR</source>
        <translation>旁路电压 R</translation>
    </message>
    <message>
        <source>BypassVoltS</source>
        <translation>旁路电压 S</translation>
    </message>
    <message>
        <source>BypassVoltT</source>
        <translation>旁路电压 T</translation>
    </message>
    <message>
        <source>OutputVoltR</source>
        <translation>输出电压 R</translation>
    </message>
    <message>
        <source>OutputVoltS</source>
        <translation>输出电压 S</translation>
    </message>
    <message>
        <source>OutputVoltT</source>
        <translation>输出电压 T</translation>
    </message>
    <message>
        <source>LoadR</source>
        <translation>负载 R</translation>
    </message>
    <message>
        <source>LoadS</source>
        <translation>负载 S</translation>
    </message>
    <message>
        <source>LoadT</source>
        <translation>负载 T</translation>
    </message>
    <message>
        <source>BatRemainTime</source>
        <translation>电池剩余时间</translation>
    </message>
    <message>
        <source>BatDisChargeCur</source>
        <translation>电池放电电流</translation>
    </message>
    <message>
        <source>BypassFreq</source>
        <translation>旁路频率</translation>
    </message>
    <message>
        <source>OutputFreq</source>
        <translation>输出频率</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Current page:</source>
        <translation>当前页:</translation>
    </message>
    <message>
        <source>All pages:0</source>
        <translation>总页数:0</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>共</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>页</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>ThreeRateForm</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>额定信息</translation>
    </message>
</context>
<context>
    <name>email</name>
    <message>
        <source>UPS Report</source>
        <translation>UPS报告</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Log Event:</source>
        <translation>记录事件：</translation>
    </message>
</context>
<context>
    <name>serial</name>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
</context>
<context>
    <name>sms_thread</name>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
</TS>
